// The game's JavaScript below its C++, for the browser build.
mergeInto(LibraryManager.library, {
  // The store's fsync does not stop the game to write the data folder to IndexedDB in the
  // middle of a save (several times a save, once for each of SQLite's syncs): the frame that
  // saved waits for one write-back of the whole folder before it is drawn (WebBackend::Draw).
  fd_sync: function(fd) { return 0; },
});
