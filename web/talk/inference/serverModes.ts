// The server models the inference-mode menu offers, in its order, and what choosing one reports.
// Labels and notes are product names, the same in every language.
import { localModelOf } from "./inferenceMode";
import { talkRoute } from "./talkRoute";

export interface ServerMode {
  mode: string;
  label: string;
  note: string;
}

export const serverModes: readonly ServerMode[] = [
  { mode: "claude", label: "Claude", note: "Anthropic" },
  { mode: "gemini", label: "Gemini", note: "Google" },
  { mode: "or:openai/gpt-5.5", label: "GPT-5.5", note: "OpenAI" },
  { mode: "or:x-ai/grok-4.3", label: "Grok 4.3", note: "xAI" },
  { mode: "or:deepseek/deepseek-v4-pro", label: "DeepSeek V4 Pro", note: "DeepSeek" },
  { mode: "or:moonshotai/kimi-k2.6", label: "Kimi K2.6", note: "Moonshot" },
  { mode: "or:meta-llama/llama-3.3-70b-instruct", label: "Llama 3.3 · 70B", note: "Meta" },
  { mode: "or:qwen/qwen-2.5-72b-instruct", label: "Qwen 2.5 · 72B", note: "Alibaba" },
  { mode: "or:mistralai/mistral-small-2603", label: "Mistral Small", note: "Mistral" },
];

/** Signed out the server answers only with Gemini. */
export function isModeOpen(mode: string, isSignedIn: boolean): boolean {
  return isSignedIn || mode === "gemini";
}

/** The "model_selected" event's properties: the model without "or:", its provider and the mode before. */
export function modelSelection(mode: string, previous: string): { model: string; provider: string; previous: string } {
  const localModel = localModelOf(mode);
  if (localModel !== null) return { model: localModel, provider: "local", previous };
  const provider = talkRoute(mode, true).provider ?? "anthropic";
  return { model: mode.startsWith("or:") ? mode.slice(3) : mode, provider, previous };
}
