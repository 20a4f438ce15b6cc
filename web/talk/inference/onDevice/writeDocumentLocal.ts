// A document written by the on-device model, in Markdown, shown as it grows.
import type { ProgressCallback } from "./localEngine";
import { streamLocalChat } from "./streamLocalChat";

const kMemo = "Write a concise professional memo";

export const documentTemplates: Readonly<Record<string, string>> = {
  memo: kMemo,
  research_paper: "Write a structured research paper with Abstract, Introduction, Analysis, and Conclusion sections",
  meeting_notes: "Write clear meeting notes with a Summary and Action Items",
  bullet_summary: "Write a tight bullet-point summary (6-10 bullets)",
};

const kWriterPrompt =
  "You are a professional document writer. Write clearly, concisely, and in Markdown. Do not add preamble or meta-commentary.";

export interface LocalDocumentOptions {
  semanticContext?: string;
  signal?: AbortSignal;
  onProgress?: ProgressCallback;
  /** Called after every piece with all the text so far. */
  onText?: (text: string) => void;
}

/** The type's instruction; an unknown type (also one named like an object's own members) writes a memo. */
function instructionFor(type: string): string {
  return Object.hasOwn(documentTemplates, type) ? documentTemplates[type]! : kMemo;
}

function documentRequest(topic: string, type: string, semanticContext?: string): string {
  const history = semanticContext ? `\n\nRelevant conversation history:\n${semanticContext}` : "";
  return `${instructionFor(type)} about the following topic: "${topic}".${history}\n\nWrite the full document now.`;
}

export async function writeDocumentLocal(
  modelId: string,
  topic: string,
  type: string,
  { semanticContext, signal, onProgress, onText }: LocalDocumentOptions = {},
): Promise<string> {
  const messages = [
    { role: "system" as const, content: kWriterPrompt },
    { role: "user" as const, content: documentRequest(topic, type, semanticContext) },
  ];
  let text = "";
  for await (const piece of streamLocalChat(modelId, messages, { temperature: 0.7, maxTokens: 2048, signal, onProgress })) {
    text += piece;
    onText?.(text);
  }
  return text.trim();
}
