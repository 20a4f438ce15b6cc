// The shell's device secret ("plugin:device-secret|…"): one random secret per device and app, kept in
// the desktop's keyring, or in a file only the user can read while no keyring answers.
import { invoke } from "./ipc";

export interface DeviceSecret {
  secret: string;
  /** False while no keyring answers and the secret is in the fallback file. */
  inKeyring: boolean;
}

/** The secret, made on first ask; `earlier`, when given, is kept as the secret if none is kept yet. */
export function get(earlier?: string): Promise<DeviceSecret> {
  return invoke<DeviceSecret>("plugin:device-secret|get", earlier === undefined ? {} : { earlier });
}

/** Removes the secret from the keyring and the fallback file. */
export function forget(): Promise<void> {
  return invoke<void>("plugin:device-secret|forget");
}
