// Events between the page and the native shell ("plugin:event|…").
import { invoke, isNativeHost, transformCallback, unregisterCallback } from "./ipc";
import { reportDropped } from "../logging";

export interface NativeEvent<T> {
  event: string;
  id: number;
  payload: T;
}

export type Unlisten = () => void;

/** Listens for a native event; resolves with the function that stops listening. */
export async function listen<T>(event: string, handler: (event: NativeEvent<T>) => void): Promise<Unlisten> {
  let eventId: number | undefined;
  // Callback numbers start again with every page load, and the shell may still hold a listener the
  // previous load registered under this same number: only this listener's own deliveries count.
  const handlerId = transformCallback<NativeEvent<T>>((message) => {
    if (eventId === undefined || message.id === eventId) handler(message);
  });
  try {
    eventId = await invoke<number>("plugin:event|listen", { event, target: { kind: "Any" }, handler: handlerId });
  } catch (error) {
    unregisterCallback(handlerId);
    throw error;
  }
  return () => {
    unregisterCallback(handlerId);
    invoke("plugin:event|unlisten", { event, eventId }).catch(reportDropped("event: invoke"));
  };
}

/**
 * Listens for as long as the returned function has not been called, also when it is called before
 * the shell has confirmed the listener (a component that unmounts quickly). Outside the native host
 * nothing is listened to. Failures are silent: the listener simply never fires.
 */
export function subscribe<T>(event: string, handler: (payload: T) => void): Unlisten {
  if (!isNativeHost()) return () => {};
  let stopped = false;
  let stop: Unlisten | undefined;
  listen<T>(event, (message) => {
    if (!stopped) handler(message.payload);
  })
    .then((unlisten) => {
      if (stopped) unlisten();
      else stop = unlisten;
    })
    .catch(reportDropped("event: listen"));
  return () => {
    stopped = true;
    stop?.();
    stop = undefined;
  };
}

export function emit(event: string, payload?: unknown): Promise<void> {
  return invoke<null>("plugin:event|emit", { event, payload: payload ?? null }).then(() => undefined);
}
