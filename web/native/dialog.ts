// The dialog service ("plugin:dialog|…"): the desktop's own open dialog. A picked file becomes
// readable through the fs service for the rest of the launch.
import { invoke } from "./ipc";

export interface DialogFilter {
  name: string;
  extensions: string[];
}

export interface OpenDialogOptions {
  multiple?: boolean;
  title?: string;
  filters?: DialogFilter[];
}

/** One path, a list of paths when several may be chosen, or null when the user cancels. */
export function open(options: OpenDialogOptions = {}): Promise<string | string[] | null> {
  return invoke<string | string[] | null>("plugin:dialog|open", { options });
}
