// The words of one recorded utterance, from the server's transcription.
import { transcribe } from "./transcribe";
import type { RecordedAudio } from "../recording";
import { buildTranscribeRequest, type SamplesCallback } from "./transcribeRequest";
import { reportFailure } from "../../logging";

export type Heard = { kind: "text"; text: string } | { kind: "refused"; status: number };

async function textOf(answer: Response): Promise<string> {
  try {
    const body = (await answer.json()) as { text?: unknown } | null;
    return typeof body?.text === "string" ? body.text.trim() : "";
  } catch (error) {
    reportFailure("utteranceText: textOf", error);
    // An answer that is not JSON understood nothing.
    return "";
  }
}

/** Rejects when the request cannot be built or sent; an empty text means nothing was understood. */
export async function transcribeUtterance(
  audio: RecordedAudio,
  context: BaseAudioContext,
  onSamples?: SamplesCallback,
): Promise<Heard> {
  const answer = await transcribe(await buildTranscribeRequest(audio, context, onSamples));
  return answer.ok ? { kind: "text", text: await textOf(answer) } : { kind: "refused", status: answer.status };
}
