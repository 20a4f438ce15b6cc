// The shell's device secret ("plugin:device-secret|…"): one random secret per device and app, kept in
// the desktop's keyring, or in a file only the user can read while no keyring answers; and, apart, the
// secret an earlier version kept elsewhere.
import { invoke } from "./ipc";

export interface DeviceSecret {
  secret: string;
  /** False while no keyring answers and the secret is in the fallback file. */
  inKeyring: boolean;
  /** The secret an earlier version kept elsewhere, while the shell keeps it. */
  earlier?: string;
}

/** The secret, made on first ask; `earlier`, when given, is kept as the earlier secret if none is kept yet. */
export function get(earlier?: string): Promise<DeviceSecret> {
  return invoke<DeviceSecret>("plugin:device-secret|get", earlier === undefined ? {} : { earlier });
}

/** Removes the secret and the earlier one from the keyring and the fallback files. */
export function forget(): Promise<void> {
  return invoke<void>("plugin:device-secret|forget");
}

/** Removes the earlier secret from the keyring and its fallback file. */
export function forgetEarlier(): Promise<void> {
  return invoke<void>("plugin:device-secret|forget_earlier");
}
