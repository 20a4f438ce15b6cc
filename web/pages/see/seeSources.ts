// What the See page can show the assistant, and how a failed start reads to the person.
import { isNativeHost } from "../../native";
import { isRecord } from "../../decode";

export type SeeSource = "camera" | "screen";
export type Facing = "environment" | "user";

export interface CaptureFacts {
  hasCamera: boolean;
  hasScreen: boolean;
  isNativeHost: boolean;
}

export function captureFacts(): CaptureFacts {
  const devices = typeof navigator === "undefined" ? undefined : navigator.mediaDevices;
  return {
    hasCamera: typeof devices?.getUserMedia === "function",
    hasScreen: typeof devices?.getDisplayMedia === "function",
    isNativeHost: isNativeHost(),
  };
}

/** The desktop shell offers the camera alone: its screen picture belongs to the desktop connectors. */
export function availableSources(facts: CaptureFacts): SeeSource[] {
  const sources: SeeSource[] = [];
  if (facts.hasCamera) sources.push("camera");
  if (facts.hasScreen && !facts.isNativeHost) sources.push("screen");
  return sources;
}

export type StartErrorKey = "screenBlocked" | "cameraBlocked" | "noCamera" | "startFailed";

export function startErrorKey(error: unknown, source: SeeSource): StartErrorKey {
  // Platform errors are DOMExceptions, which are not Errors in every engine: read them as records.
  const record = isRecord(error) ? error : {};
  const name = typeof record.name === "string" ? record.name : "";
  const message = (typeof record.message === "string" ? record.message : String(error)).toLowerCase();
  if (name === "NotAllowedError" || message.includes("permission") || message.includes("denied")) {
    return source === "screen" ? "screenBlocked" : "cameraBlocked";
  }
  if (name === "NotFoundError" || message.includes("not found")) return "noCamera";
  return "startFailed";
}

// Async so that a host without media devices rejects (a start error) rather than throwing.
export async function openSource(source: SeeSource, facing: Facing): Promise<MediaStream> {
  const devices = navigator.mediaDevices;
  return source === "screen"
    ? devices.getDisplayMedia({ video: true, audio: false })
    : devices.getUserMedia({ video: { facingMode: facing }, audio: false });
}

export function stopStream(stream: MediaStream | null): void {
  stream?.getTracks().forEach((track) => track.stop());
}
