// A conversational turn on the on-device model: the page's own system prompt in place of any other.
import type { LocalChatMessage } from "./localLibrary";
import { buildLocalSystemPrompt, type LocalSystemOptions } from "./localSystemPrompt";
import { streamLocalChat, type LocalStreamOptions } from "./streamLocalChat";

export interface LocalChatOptions extends LocalStreamOptions {
  system: LocalSystemOptions;
}

export function chatLocal(
  modelId: string,
  messages: readonly LocalChatMessage[],
  { system, ...streamOptions }: LocalChatOptions,
): AsyncGenerator<string, void, undefined> {
  const conversation: LocalChatMessage[] = [
    { role: "system", content: buildLocalSystemPrompt(system) },
    ...messages.filter((message) => message.role !== "system"),
  ];
  return streamLocalChat(modelId, conversation, streamOptions);
}
