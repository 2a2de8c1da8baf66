#include "version.h"

#include "commit_id.h"  // made by the build in its version/ folder

const char* VersionText() { return "plumtuck " PLUMTUCK_VERSION " (commit " PLUMTUCK_COMMIT ")\n"; }
