// The page's only door to the native shell: the bridge object the shell injects before any script.
// Its presence is what makes this the native host.
//
// `window` names the web view's window, which outlives each document: after a reload it hands even the
// code of the document it left the new document's bridge. That code still runs a moment (a text load
// settling, React finishing its work) and its clean-ups would unregister the new page's callbacks,
// whose numbers start again at 1. Code of a document the window has left has no bridge at all.

interface QuvoIpc {
  invoke(cmd: string, args?: unknown): Promise<unknown>;
  transformCallback(fn: (value: unknown) => void, once?: boolean): number;
  unregisterCallback(id: number): void;
  readonly settings: Readonly<Record<string, string | undefined>>;
}

declare global {
  interface Window {
    __QUVO_IPC__?: QuvoIpc;
  }
}

const ownDocument = typeof document === "undefined" ? undefined : document;

function bridge(): QuvoIpc | undefined {
  if (typeof window === "undefined" || window.document !== ownDocument) return undefined;
  return window.__QUVO_IPC__;
}

export function isNativeHost(): boolean {
  return bridge() !== undefined;
}

/** Calls a native command; rejects with the shell's plain error text. */
export function invoke<T = unknown>(cmd: string, args: Record<string, unknown> = {}): Promise<T> {
  const ipc = bridge();
  if (!ipc) return Promise.reject("not running inside the desktop app");
  return ipc.invoke(cmd, args).then(
    (value) => value as T,
    (error: unknown) => Promise.reject(typeof error === "string" ? error : String(error)),
  );
}

/** Registers a page callback the shell can call by id; answers the id. */
export function transformCallback<T>(fn: (value: T) => void, once = false): number {
  const ipc = bridge();
  if (!ipc) throw new Error("not running inside the desktop app");
  return ipc.transformCallback((value) => fn(value as T), once);
}

export function unregisterCallback(id: number): void {
  bridge()?.unregisterCallback(id);
}

/** A stream of messages from one native command, passed to it as an argument. */
export class Channel<T> {
  readonly __quvoChannelId: number;
  onmessage: (message: T) => void;

  constructor(onmessage: (message: T) => void = () => {}) {
    this.onmessage = onmessage;
    this.__quvoChannelId = transformCallback<T>((message) => this.onmessage(message));
  }

  close(): void {
    unregisterCallback(this.__quvoChannelId);
  }
}

/** Values the shell hands the page at start (server addresses set for this launch). */
export function hostSettings(): Readonly<Record<string, string | undefined>> {
  return bridge()?.settings ?? {};
}
