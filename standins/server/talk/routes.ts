// The talk area: "/talk" for signed-in users and "/talk-free" for everyone, both streamed as "data: " lines.
import { forAnyone, forUser } from "../auth/session";
import type { RequestContext } from "../http/context";
import { jsonObject, objectList, optionalString, stringField } from "../http/fields";
import { badRequest } from "../http/httpError";
import { eventStream } from "../http/replies";
import type { Route } from "../http/router";
import { isoNow, type Services } from "../services";
import { appendCapped } from "../store/state";
import type { User } from "../auth/state";
import { composeReply, type ReplyEvent, type TalkInput } from "./composeReply";

const kRoles = new Set(["user", "assistant", "system"]);
const kKeptReplies = 1000;

function talkInput(ctx: RequestContext, signedIn: boolean): TalkInput {
  const body = jsonObject(ctx);
  const messages = objectList(body, "messages");
  if (messages.length === 0) throw badRequest('"messages" must not be empty');
  let userText = "";
  for (const [index, message] of messages.entries()) {
    if (!kRoles.has(stringField(message, "role"))) throw badRequest(`"messages[${index}].role" is unknown`);
    const content = stringField(message, "content");
    if (message.role === "user") userText = content;
  }
  return {
    userText,
    signedIn,
    provider: signedIn ? (optionalString(body, "provider") ?? null) : null,
    model: signedIn ? (optionalString(body, "model") ?? null) : null,
  };
}

function pause(ms: number): Promise<void> {
  return new Promise((resolve) => setTimeout(resolve, ms));
}

async function* streamLines(events: ReplyEvent[], delayMs: number): AsyncGenerator<string> {
  for (const event of events) {
    yield `data: ${JSON.stringify(event)}\n\n`;
    if (delayMs > 0) await pause(delayMs);
  }
  yield "data: [DONE]\n\n";
}

export function talkRoutes(services: Services): Route[] {
  const reply = (input: TalkInput, user: User | null) => {
    const record = { userId: user?.id ?? null, provider: input.provider, model: input.model, repliedAt: isoNow(services) };
    appendCapped(services.state.talkReplies, record, kKeptReplies);
    return eventStream(streamLines(composeReply(input), services.options.streamDelayMs));
  };
  return [
    { method: "POST", path: "/talk", handle: forUser(services, (ctx, user) => reply(talkInput(ctx, true), user)) },
    { method: "POST", path: "/talk-free", handle: forAnyone(services, (ctx, user) => reply(talkInput(ctx, false), user)) },
  ];
}
