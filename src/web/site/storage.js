// The kite kept in the browser's IndexedDB, as the state file, after every step.

const DB = 'hxr4c';
const STORE = 'kites';
const CURRENT = 'current';

function open() {
  return new Promise((resolve, reject) => {
    const request = indexedDB.open(DB, 1);
    request.onupgradeneeded = () => request.result.createObjectStore(STORE);
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error);
  });
}

function run(mode, action) {
  return open().then((db) => new Promise((resolve, reject) => {
    const transaction = db.transaction(STORE, mode);
    const request = action(transaction.objectStore(STORE));
    transaction.oncomplete = () => {
      db.close();
      resolve(request.result);
    };
    transaction.onerror = () => {
      db.close();
      reject(transaction.error);
    };
  }));
}

// The state kept last, or nothing.
export function keptKite() {
  return run('readonly', (store) => store.get(CURRENT));
}

export function keepKite(state) {
  return run('readwrite', (store) => store.put({ state, time: Date.now() }, CURRENT));
}
