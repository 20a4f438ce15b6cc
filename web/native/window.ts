// The window service ("plugin:window|…"): the undecorated window moved by the page's own header.
import { invoke } from "./ipc";

/** Hands the pressed button over to the window manager, which moves the window until it is released. */
export function startDragging(): Promise<void> {
  return invoke("plugin:window|start_dragging").then(() => undefined);
}
