// Fake microphones for end-to-end runs of the talk loop: Chromium's file-fed capture device playing
// speech that espeak-ng makes at test time, and WebKitGTK's mock capture devices, which the app turns on
// when QUVO_MOCK_CAPTURE is set.
import { execFile } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { promisify } from "node:util";

export interface SpokenWav {
  path: string;
  remove(): void;
}

/** A WAV of `text` spoken by espeak-ng (mono, 16-bit, 22.05 kHz), in a folder of its own. */
export async function speechWav(text: string): Promise<SpokenWav> {
  const folder = mkdtempSync(path.join(tmpdir(), "quvo-mic-"));
  const file = path.join(folder, "speech.wav");
  // argv only: the text is never read by a shell.
  await promisify(execFile)("espeak-ng", ["-w", file, "--", text]);
  return { path: file, remove: () => rmSync(folder, { recursive: true, force: true }) };
}

/**
 * Chromium flags that answer every microphone request, without asking, with the WAV played in a loop.
 * The audio context of a page may start without a click too, so the recorder hears it at once.
 */
export function chromiumFakeMicrophoneFlags(wavPath: string): string[] {
  return [
    "--use-fake-device-for-media-stream",
    "--use-fake-ui-for-media-stream",
    `--use-file-for-fake-audio-capture=${wavPath}`,
    "--autoplay-policy=no-user-gesture-required",
  ];
}

/** The app's environment for WebKitGTK's mock camera and microphone. */
export const kMockCaptureEnv: Readonly<Record<string, string>> = { QUVO_MOCK_CAPTURE: "1" };
