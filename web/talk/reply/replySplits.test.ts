// Whatever pieces a reply arrives in (its text cut across events, its bytes cut across blocks, with
// comments and broken lines between), it shows, speaks, moves the orb and acts as if it came whole.
import fc from "fast-check";
import { beforeEach, describe, expect, it, vi } from "vitest";
import { initialOrbState, type OrbState } from "./orbState";
import { readReplyStream } from "./readReplyStream";
import { tidySpacing } from "./replyTags";
import { ReplyText } from "./replyText";
import { createReplyTurn } from "./replyTurn";

const isAnimation = (name: string) => name === "pulse" || name === "tornado_sphere";

// Prose, brackets and tag openings, and tags whose names may hold brackets, other openings or nothing:
// strung together they make whole tags, half tags, tags inside tags and brackets of prose.
const kProse = ["x", "y", "Hello", " ", "  ", "\t", ",", ".", "!", ":", "é", "🚀", "[", "]", "[1]", "[sha", "pe:", "[emo", "tion:"];
const kOpenings = ["[emotion:", "[shape:", "[anim:", "[EMOTION:", "[Shape:"];
const kNames = ["joy", "rocket", "Boxes", "pulse", "off", "Tornado Sphere", " ", "[", "[joy]", "[shape:", "-", "x"];
const tag = fc
  .tuple(fc.constantFrom(...kOpenings), fc.array(fc.constantFrom(...kNames), { maxLength: 3 }), fc.constantFrom("]", "]", ""))
  .map(([opening, name, close]) => opening + name.join("") + close);
const replyText = fc
  .array(fc.oneof(fc.constantFrom(...kProse), tag), { maxLength: 24 })
  .map((tokens) => tokens.join(""));

/** Cuts text into pieces at the given fractions of its length (possibly empty pieces, never lost text). */
function cut(text: string, fractions: number[]): string[] {
  const points = fractions.map((fraction) => Math.floor(fraction * (text.length + 1))).sort((a, b) => a - b);
  const pieces: string[] = [];
  let from = 0;
  for (const point of points) {
    pieces.push(text.slice(from, point));
    from = point;
  }
  pieces.push(text.slice(from));
  return pieces;
}
const cutPoints = fc.array(fc.double({ min: 0, max: 1, maxExcluded: true, noNaN: true }), { maxLength: 8 });

// What the voice says, however it was cut into pieces: the words and their punctuation.
function spokenWords(pieces: string[]): string {
  return tidySpacing(pieces.join("")).replace(/\s+/g, " ").trim();
}

function takeText(pieces: string[]) {
  const reply = new ReplyText(isAnimation);
  const spoken: string[] = [];
  const effects: Record<string, unknown[]> = { shape: [], emotion: [], animation: [] };
  for (const piece of pieces) {
    const step = reply.take(piece);
    for (const effect of step.effects) effects[effect.kind === "generatedShape" ? "shape" : effect.kind]!.push(effect);
    if (step.speak !== null) spoken.push(step.speak);
  }
  const end = reply.finish();
  if (end.speak !== null) spoken.push(end.speak);
  return { shown: end.shown, spoken: spokenWords(spoken), effects };
}

describe("reply text in any pieces", () => {
  it("shows, speaks and moves the orb as the whole text does", () => {
    fc.assert(
      fc.property(replyText, cutPoints, (text, points) => {
        expect(takeText(cut(text, points))).toEqual(takeText([text]));
      }),
      { numRuns: 2000 },
    );
  });

  it.each([
    ["inside the inner bracket", ["x [emotion:[jo", "y] y"]],
    ["right after the inner bracket", ["x [emotion:[", "joy] y"]],
    ["before the tag word ends", ["x [emo", "tion:[joy] y"]],
  ])("reads a tag holding a bracket split %s as the whole does", (_case, pieces) => {
    const whole = takeText(["x [emotion:[joy] y"]);
    expect(whole.shown).toBe("x y");
    expect(takeText(pieces)).toEqual(whole);
  });
});

// A reply stream: text events, actions, and lines a server may send that carry no event.
type Part =
  | { kind: "text"; text: string; points: number[] }
  | { kind: "action"; event: object }
  | { kind: "noise"; line: string };

const part: fc.Arbitrary<Part> = fc.oneof(
  { weight: 4, arbitrary: fc.record({ kind: fc.constant("text" as const), text: replyText, points: cutPoints }) },
  {
    weight: 1,
    arbitrary: fc.record({
      kind: fc.constant("action" as const),
      event: fc.constantFrom(
        { action: "open_url", url: "https://example.org/a" },
        { action: "copy_to_clipboard", content: "copied «text»" },
        { action: "document_mode", title: "Notes" },
        { action: "render_orb", spec: { kind: "progress", fraction: 0.5 } },
        { action: "teleport" },
        { error: "overloaded" },
      ),
    }),
  },
  {
    weight: 1,
    arbitrary: fc.record({
      kind: fc.constant("noise" as const),
      line: fc.constantFrom(": keepalive", "", "event: message", "data: {broken", 'data:{"text":"no space"}', "data: 42"),
    }),
  },
);

function streamText(parts: Part[], isWhole: boolean): string {
  const lines = parts.flatMap((item) => {
    if (item.kind === "noise") return [item.line];
    if (item.kind === "action") return [`data: ${JSON.stringify(item.event)}`];
    const pieces = isWhole ? [item.text] : cut(item.text, item.points);
    return pieces.map((text) => `data: ${JSON.stringify({ text })}`);
  });
  return [...lines, "data: [DONE]", ""].join("\n");
}

async function playStream(text: string, blockPoints: number[]) {
  const bytes = new TextEncoder().encode(text);
  const cuts = [...new Set(blockPoints.map((point) => Math.floor(point * bytes.length)))].sort((a, b) => a - b);
  const body = new ReadableStream<Uint8Array>({
    start(controller) {
      let from = 0;
      for (const at of [...cuts, bytes.length]) {
        controller.enqueue(bytes.slice(from, at));
        from = at;
      }
      controller.close();
    },
  });
  let orb: OrbState = { ...initialOrbState };
  let shown = "";
  const spoken: string[] = [];
  const acts: string[] = [];
  let document = "";
  const turn = createReplyTurn({
    updateOrb: (patch) => {
      orb = { ...orb, ...patch };
    },
    showReply: (reply) => {
      shown = reply;
    },
    speakPiece: (piece) => spoken.push(piece),
    startDocument: (title, type) => acts.push(`document ${title} ${type}`),
    showDocument: (text) => {
      document = text;
    },
    setProfileFact: async () => {},
    shapeCatalog: [],
    openLink: (url) => acts.push(`open ${url}`),
    copyText: async (content) => {
      acts.push(`copy ${content}`);
    },
    fetchShape: async () => null,
    isAnimation,
  });
  const outcome = await readReplyStream({
    body,
    endpoint: "/api/talk",
    abort: new AbortController(),
    onEvent: (event) => turn.handleEvent(event),
  });
  turn.end();
  await new Promise((resolve) => setTimeout(resolve, 0));
  return { outcome, shown, spoken: spokenWords(spoken), orb, acts, document };
}

describe("a reply stream in any blocks", () => {
  beforeEach(() => {
    localStorage.clear();
    vi.spyOn(console, "info").mockImplementation(() => undefined);
    vi.spyOn(console, "warn").mockImplementation(() => undefined);
  });

  it("shows, speaks, moves the orb and acts as the stream in one block does", async () => {
    await fc.assert(
      fc.asyncProperty(fc.array(part, { maxLength: 10 }), cutPoints, async (parts, blockPoints) => {
        const whole = await playStream(streamText(parts, true), []);
        expect(await playStream(streamText(parts, false), blockPoints)).toEqual(whole);
      }),
      { numRuns: 300 },
    );
  }, 60_000);
});
