// The subscription of every storage-backed hook: the browser's `storage` events and the module's own.

export function subscribeToStorage(onChange: () => void): () => void {
  window.addEventListener("storage", onChange);
  return () => window.removeEventListener("storage", onChange);
}
