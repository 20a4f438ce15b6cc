// The stand-in's canned answer to a talk request, as the events a streamed reply carries; same input, same events.

export type ReplyEvent =
  | { text: string }
  | { action: "document_mode"; title: string; doc_type: string }
  | { action: "render_orb"; spec: { kind: "bars"; values: number[] } }
  | { profile_updates: { key: string; value: string }[] };

export interface TalkInput {
  userText: string;
  signedIn: boolean;
  provider: string | null;
  model: string | null;
}

const kEchoLimit = 160;
const kChartValues = [0.3, 0.5, 0.2, 0.8, 0.6];

// Brackets in the echo would read as body tags; the echo is the user's words, not instructions.
function echoOf(text: string): string {
  const plain = text.replace(/\s+/g, " ").trim().replace(/\[/g, "(").replace(/\]/g, ")");
  return plain.length > kEchoLimit ? `${plain.slice(0, kEchoLimit)}…` : plain;
}

// Models stream a few words at a time; so does the stand-in, tags and all.
function pieces(text: string): ReplyEvent[] {
  const words = text.match(/\s*\S+\s*/g) ?? [];
  const events: ReplyEvent[] = [];
  for (let index = 0; index < words.length; index += 2) {
    events.push({ text: words.slice(index, index + 2).join("") });
  }
  return events;
}

function providerSentence(input: TalkInput): string {
  if (!input.signedIn) return " You are signed out, so this came from the free endpoint.";
  const provider = input.provider ?? "the default provider";
  return ` It stood in for ${provider}${input.model ? ` (${input.model})` : ""}.`;
}

function documentText(echo: string): string {
  return [
    "# Stand-in document",
    "",
    "This document was written by the local Quvo stand-in server, not by a model.",
    "",
    `It was asked for with: ${echo}`,
    "",
    "- The stand-in writes the same document every time.",
    "- Use it to try saving and opening documents.",
    "",
  ].join("\n");
}

export function composeReply(input: TalkInput): ReplyEvent[] {
  const echo = echoOf(input.userText);
  const events: ReplyEvent[] = [
    ...pieces("[emotion:curious]Hello from the local Quvo stand-in server. [shape:star] "),
    ...pieces("This answer is canned, not written by a model."),
  ];
  if (echo !== "") events.push(...pieces(` You said: “${echo}”.`));
  events.push(...pieces(providerSentence(input)));

  const name = input.userText.match(/\bmy name is ([\p{L}'-]+)/iu)?.[1];
  if (name) {
    events.push(...pieces(` I will remember that your name is ${name}.`));
    events.push({ profile_updates: [{ key: "name", value: name }] });
  }
  if (/\b(chart|graph|plot)\b/i.test(input.userText)) {
    events.push(...pieces(" Here is a chart of five made-up values."));
    events.push({ action: "render_orb", spec: { kind: "bars", values: kChartValues } });
  }
  events.push(...pieces(" [anim:pulse]Ask again and you will hear the same reply.[anim:none]"));

  if (/\b(write|draft)\b.*\b(document|memo|report|notes)\b/i.test(input.userText)) {
    events.push(...pieces(" I am writing that document now."));
    events.push({ action: "document_mode", title: "Stand-in document", doc_type: "memo" });
    events.push(...pieces(documentText(echo)));
  }
  return events;
}
