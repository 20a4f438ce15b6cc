// A stand-in for the shell's injected bridge: tests register command handlers, inspect calls and
// fire native events at the page's listeners.

type Handler = (args: Record<string, unknown>) => unknown;

export interface FakeBridge {
  calls: { cmd: string; args: Record<string, unknown> }[];
  handle(cmd: string, handler: Handler): void;
  /** The handler answering `cmd` now, so a test can wrap it and put it back. */
  handlerFor(cmd: string): Handler | undefined;
  /** Delivers a native event to every page listener of `event`. */
  fire(event: string, payload: unknown): void;
  listenerCount(event: string): number;
  /** The page callbacks registered and not yet let go (listeners, channels, one-shot replies). */
  callbackCount(): number;
  uninstall(): void;
}

export function installFakeBridge(settings: Record<string, string> = {}): FakeBridge {
  const handlers = new Map<string, Handler>();
  const callbacks = new Map<number, { fn: (value: unknown) => void; once: boolean }>();
  const listeners = new Map<number, { event: string; handler: number }>();
  const calls: FakeBridge["calls"] = [];
  let nextId = 1;

  handlers.set("plugin:event|listen", (args) => {
    const id = nextId++;
    listeners.set(id, { event: String(args.event), handler: Number(args.handler) });
    return id;
  });
  handlers.set("plugin:event|unlisten", (args) => {
    listeners.delete(Number(args.eventId));
    return null;
  });
  handlers.set("plugin:event|emit", () => null);

  const ipc = {
    settings: Object.freeze({ ...settings }),
    invoke(cmd: string, args: unknown = {}) {
      const plain = JSON.parse(JSON.stringify(args ?? {})) as Record<string, unknown>;
      calls.push({ cmd, args: plain });
      const handler = handlers.get(cmd);
      if (!handler) return Promise.reject(`Command ${cmd} not found`);
      try {
        return Promise.resolve(handler(plain));
      } catch (error) {
        return Promise.reject(error instanceof Error ? error.message : String(error));
      }
    },
    transformCallback(fn: (value: unknown) => void, once = false) {
      const id = nextId++;
      callbacks.set(id, { fn, once });
      return id;
    },
    unregisterCallback(id: number) {
      callbacks.delete(id);
    },
  };
  window.__QUVO_IPC__ = ipc;

  return {
    calls,
    handle(cmd, handler) {
      handlers.set(cmd, handler);
    },
    handlerFor: (cmd) => handlers.get(cmd),
    fire(event, payload) {
      for (const [id, listener] of listeners) {
        if (listener.event !== event) continue;
        const callback = callbacks.get(listener.handler);
        callback?.fn({ event, id, payload: JSON.parse(JSON.stringify(payload ?? null)) });
      }
    },
    listenerCount(event) {
      return [...listeners.values()].filter((l) => l.event === event).length;
    },
    callbackCount: () => callbacks.size,
    uninstall() {
      delete window.__QUVO_IPC__;
    },
  };
}
