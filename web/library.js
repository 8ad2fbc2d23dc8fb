// Calls the C library makes that the page answers itself.
mergeInto(LibraryManager.library, {
  // The data-folder lock: a second tab of the game (see pre.js) finds the saves held by the first,
  // as a second copy on a desktop finds the lock file held.
  __syscall_flock__deps: [],
  __syscall_flock: function (fd, operation) {
    return Module.saves && Module.saves.secondCopy ? -{{{ cDefine('EWOULDBLOCK') }}} : 0;
  },
});
