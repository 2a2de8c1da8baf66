#pragma once
// What `plumtuck --version` prints.

/// "plumtuck 0.1 (commit 1a2b3c4d5e)": the project's version and the commit it was built from
/// ("-dirty" after it when the tree had changes; "unknown" where no history was at hand).
const char* VersionText();
