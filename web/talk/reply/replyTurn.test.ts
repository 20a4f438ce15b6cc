// A turn's reply: the orb's shapes, emotions and charts, and each event's text, actions and profile facts.
import { beforeEach, describe, expect, it, vi } from "vitest";
import { deferred } from "../../test/fakeServer";
import { DataVizLayout } from "../../orb";
import { emotionColors } from "./emotionColors";
import { initialOrbState, type OrbState } from "./orbState";
import { parseReplyEvent, type ReplyEvent } from "./replyEvent";
import { createReplyTurn, type ReplyTurnDeps } from "./replyTurn";
import { kShapeKeyPrefix } from "../shapes/shapeCache";

function turnWith(overrides: Partial<ReplyTurnDeps> = {}) {
  const seen = {
    orb: { ...initialOrbState } as OrbState,
    shown: "",
    spoken: [] as string[],
    document: null as { title: string; type: string; text: string } | null,
    facts: [] as [string, unknown][],
    links: [] as string[],
    copies: [] as string[],
  };
  const turn = createReplyTurn({
    updateOrb: (patch) => {
      seen.orb = { ...seen.orb, ...patch };
    },
    showReply: (text) => {
      seen.shown = text;
    },
    speakPiece: (piece) => seen.spoken.push(piece),
    startDocument: (title, type) => {
      seen.document = { title, type, text: "" };
    },
    showDocument: (text) => {
      if (seen.document) seen.document.text = text;
    },
    setProfileFact: async (key, value) => {
      seen.facts.push([key, value]);
    },
    shapeCatalog: [],
    openLink: (url) => seen.links.push(url),
    copyText: async (text) => {
      seen.copies.push(text);
    },
    fetchShape: async () => null,
    ...overrides,
  });
  return { turn, seen };
}

const event = (value: object): ReplyEvent => {
  const parsed = parseReplyEvent(JSON.stringify(value));
  if (!parsed) throw new Error("not an event");
  return parsed;
};

beforeEach(() => {
  localStorage.clear();
  vi.spyOn(console, "warn").mockImplementation(() => undefined);
});

describe("the orb's body language", () => {
  it.each([
    ["[shape:Boxes]", { shape: "cube", customPositions: null }],
    ["[emotion:Joyful]", { colour: emotionColors.joyful }],
    ["[emotion:grumpy]", { colour: emotionColors.default }],
    ["[anim:Tornado Sphere]", { animation: "tornado_sphere" }],
    ["[anim:pulse] and [anim:OFF]", { animation: null }],
    ["[shape:torus-knot]", {}],
    ["[anim:moonwalk]", {}],
  ])("%s sets %j", (text, change) => {
    const { turn, seen } = turnWith();
    turn.processReplyText(text);
    expect(seen.orb).toEqual({ ...initialOrbState, ...change });
  });

  it("keeps the last of repeated tags", () => {
    const { turn, seen } = turnWith();
    turn.processReplyText("[shape:cube] a [shape:ring] b [emotion:warm][emotion:calm]");
    expect(seen.orb).toMatchObject({ shape: "ring", colour: emotionColors.calm });
    expect(seen.shown).toBe(" a b ");
  });

  it("shows a cached generated shape at once and the server's points when they come", async () => {
    localStorage.setItem(`${kShapeKeyPrefix}wolf`, "[9,9,9]");
    const answer = deferred<number[] | null>();
    const fetchShape = vi.fn(() => answer.promise);
    const { turn, seen } = turnWith({ fetchShape, shapeCatalog: [{ name: "wolf" }] });
    turn.processReplyText("[shape:wolves]");
    expect(seen.orb).toMatchObject({ shape: "wolf", customPositions: [9, 9, 9], shapeLoading: true });
    expect(fetchShape).toHaveBeenCalledWith("wolf", [{ name: "wolf" }]);
    answer.resolve([1, 2, 3]);
    await vi.waitFor(() => expect(seen.orb.shapeLoading).toBe(false));
    expect(seen.orb).toMatchObject({ shape: "wolf", customPositions: [1, 2, 3] });
    expect(localStorage.getItem(`${kShapeKeyPrefix}wolf`)).toBe("[1,2,3]");
  });

  it("shows the sphere while an uncached shape loads and leaves it when the fetch fails", async () => {
    const answer = deferred<number[] | null>();
    const { turn, seen } = turnWith({ fetchShape: () => answer.promise });
    turn.processReplyText("[shape:cube] [shape:rocket]");
    expect(seen.orb).toMatchObject({ shape: "sphere", customPositions: null, shapeLoading: true });
    answer.reject(new Error("offline"));
    await vi.waitFor(() => expect(seen.orb.shapeLoading).toBe(false));
    expect(seen.orb.shape).toBe("sphere");
    expect(localStorage.getItem(`${kShapeKeyPrefix}rocket`)).toBeNull();
  });

  it("draws a chart until the next shape tag", async () => {
    const { turn, seen } = turnWith();
    const spec = { kind: "bars", values: [0.3, 0.5, 0.2] };
    await turn.handleEvent(event({ action: "render_orb", spec }));
    expect(seen.orb).toMatchObject({ shape: "data-viz", isDataViz: true, customPositions: DataVizLayout(spec, 4000) });
    turn.processReplyText("[shape:star]");
    expect(seen.orb).toMatchObject({ shape: "star", isDataViz: false, customPositions: null });
  });
});

describe("reply events", () => {
  it("shows and speaks text without its tags, and releases the held bracket at the end", async () => {
    const { turn, seen } = turnWith();
    for (const text of ["[emotion:warm]Absolutely, here is", " the plan [1", "] for you [sha"]) {
      await turn.handleEvent(event({ text }));
    }
    turn.end();
    expect(seen.shown).toBe("Absolutely, here is the plan [1] for you [sha");
    expect(seen.spoken).toEqual(["Absolutely,", " here is the plan [1] for you [sha"]);
    expect(turn.replyText).toBe(seen.shown);
  });

  it("sends later text to the document only, tags removed, with the defaults of a bare action", async () => {
    const { turn, seen } = turnWith();
    await turn.handleEvent(event({ text: "I am writing it. " }));
    await turn.handleEvent(event({ action: "document_mode", title: 5 }));
    await turn.handleEvent(event({ text: "# Plan [shape:cube]\n", action: "open_url", url: "https://a.example" }));
    await turn.handleEvent(event({ text: "- one [emo" }));
    turn.end();
    expect(seen.document).toEqual({ title: "Document", type: "document", text: "# Plan \n- one [emo" });
    expect(turn.document).toMatchObject({ raw: "# Plan [shape:cube]\n- one [emo" });
    expect(seen.shown).toBe("I am writing it. ");
    expect(seen.spoken).toEqual(["I am writing it. "]);
    expect(seen.orb.shape).toBe("sphere");
    expect(seen.links).toEqual([]);
  });

  it("runs the actions it knows and ignores the rest", async () => {
    const { turn, seen } = turnWith();
    await turn.handleEvent(event({ action: "open_url", url: "https://example.org" }));
    await turn.handleEvent(event({ action: "copy_to_clipboard", content: "copied text" }));
    await turn.handleEvent(event({ action: "copy_to_clipboard", content: 7 }));
    await turn.handleEvent(event({ action: "launch_rocket", url: "https://x.example" }));
    expect(seen.links).toEqual(["https://example.org"]);
    expect(seen.copies).toEqual(["copied text"]);
  });

  it("stores profile facts in order, each awaited, after the event's text", async () => {
    const order: string[] = [];
    const { turn } = turnWith({
      showReply: (text) => order.push(`shown ${text}`),
      setProfileFact: async (key) => {
        await Promise.resolve();
        order.push(`fact ${key}`);
      },
    });
    await turn.handleEvent(event({ text: "Noted.", profile_updates: [{ key: "name", value: "Ada" }, { value: "x" }, { key: "city", value: "Oslo" }] }));
    expect(order).toEqual(["shown Noted.", "fact name", "fact city"]);
  });

  it("skips the rest of an event whose step fails, and goes on with the next", async () => {
    const { turn, seen } = turnWith({
      copyText: () => Promise.reject(new Error("denied")),
      setProfileFact: async () => {
        throw new Error("store closed");
      },
    });
    await turn.handleEvent(event({ profile_updates: [{ key: "a", value: 1 }] }));
    await turn.handleEvent(event({ action: "copy_to_clipboard", content: "x" }));
    await turn.handleEvent(event({ text: "still here" }));
    expect(seen.shown).toBe("still here");
  });
});
