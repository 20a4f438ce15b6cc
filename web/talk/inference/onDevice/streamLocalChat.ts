// Streamed generation on the on-device model: the text pieces as the model produces them.
import { bestEffort } from "../../../logging";
import { getLocalEngine, type ProgressCallback } from "./localEngine";
import type { LocalChatMessage } from "./localLibrary";

export interface LocalStreamOptions {
  temperature?: number;
  maxTokens?: number;
  /** Aborting stops the generation; the sequence then ends without error. */
  signal?: AbortSignal;
  /** Reports the model's download or loading, when this call is the one that starts it. */
  onProgress?: ProgressCallback;
}

const kTemperature = 0.7;
const kChatTokens = 1024;

export async function* streamLocalChat(
  modelId: string,
  messages: LocalChatMessage[],
  { temperature = kTemperature, maxTokens = kChatTokens, signal, onProgress }: LocalStreamOptions = {},
): AsyncGenerator<string, void, undefined> {
  const engine = await getLocalEngine(modelId, onProgress);
  if (signal?.aborted) return;
  const interrupt = () => bestEffort(Promise.resolve(engine.interruptGenerate()), "stopping the on-device model");
  signal?.addEventListener("abort", interrupt, { once: true });
  try {
    const chunks = await engine.chat.completions.create({ messages, stream: true, temperature, max_tokens: maxTokens });
    for await (const chunk of chunks) {
      if (signal?.aborted) return;
      const piece = chunk.choices[0]?.delta.content;
      if (piece) yield piece;
    }
  } catch (error) {
    // An interrupted generation may end by throwing; the caller asked for the stop.
    if (!signal?.aborted) throw error;
  } finally {
    signal?.removeEventListener("abort", interrupt);
  }
}
