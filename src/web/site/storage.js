// The kite kept in the browser's IndexedDB, as the state file, after every step.

const DB = 'hxr4c';
const STORE = 'kites';
const CURRENT = 'current';
const ENDED = 'ended';
// As many kites as the window keeps from earlier sessions.
const KEPT_VISITS = 10;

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

// The kites of earlier visits, the newest first.
export async function endedKites() {
  return (await run('readonly', (store) => store.get(ENDED))) || [];
}

// A new visit: the kite the last one ended with joins the kites of earlier visits.
export async function startVisit(kept) {
  const ended = await endedKites();
  if (kept && (ended.length === 0 || ended[0].state !== kept.state)) {
    ended.unshift(kept);
    await run('readwrite', (store) => store.put(ended.slice(0, KEPT_VISITS), ENDED));
  }
  return ended.slice(0, KEPT_VISITS);
}
