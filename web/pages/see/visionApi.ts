// The server's description of a frame.
import { ApiError, apiPost } from "../../api";
import type { VisionFrame } from "./visionFrame";
import { isRecord } from "../../decode";

export async function analyzeFrame(frame: VisionFrame, prompt: string): Promise<string> {
  const answer: unknown = await apiPost("/vision/analyze", { image: frame.base64, media_type: frame.mediaType, prompt });
  return isRecord(answer) && typeof answer.text === "string" ? answer.text : "";
}

export type AskErrorKey = "tooLarge" | "analyzeFailed";

export function askErrorKey(error: unknown): AskErrorKey {
  return error instanceof ApiError && error.status === 400 ? "tooLarge" : "analyzeFailed";
}
