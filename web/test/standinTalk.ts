// The stand-in server's streamed talk replies for the page's unit tests: the same canned events the
// stand-in composes for a request, one "data: " line per block, then the end marker.
import { composeReply } from "../../standins/server/talk/composeReply";

interface TalkBody {
  messages?: { role: string; content: string }[];
  provider?: string;
  model?: string;
}

/** The reply the stand-in streams to this talk request body. */
export function standinTalkReply(body: unknown, signedIn: boolean): Response {
  const request = (body ?? {}) as TalkBody;
  const userText = [...(request.messages ?? [])].reverse().find((message) => message.role === "user")?.content ?? "";
  const events = composeReply({
    userText,
    signedIn,
    provider: signedIn ? (request.provider ?? null) : null,
    model: signedIn ? (request.model ?? null) : null,
  });
  const encoder = new TextEncoder();
  const lines = [...events.map((event) => `data: ${JSON.stringify(event)}\n\n`), "data: [DONE]\n\n"];
  const stream = new ReadableStream<Uint8Array>({
    start(controller) {
      for (const line of lines) controller.enqueue(encoder.encode(line));
      controller.close();
    },
  });
  return new Response(stream, { status: 200, headers: { "Content-Type": "text/event-stream" } });
}
