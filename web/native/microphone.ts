// The system's side of the microphone: its permission, and the settings page where the user grants it.
import { invoke } from "./ipc";

/** True when access is granted; an answer that is not a boolean rejects. */
export function requestMicPermission(): Promise<boolean> {
  return invoke<unknown>("request_mic_permission").then((value) =>
    typeof value === "boolean"
      ? value
      : Promise.reject("request_mic_permission answered something other than a boolean"),
  );
}

export function openMicSettings(): Promise<void> {
  return invoke("open_mic_settings").then(() => undefined);
}
