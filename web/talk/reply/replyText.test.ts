// A streamed reply's text, whatever its pieces: tags held back and removed, brackets kept, speech cut off.
import { describe, expect, it } from "vitest";
import { ANIMATION_NAMES } from "../../orb";
import { ReplyText } from "./replyText";
import type { TagEffect } from "./replyTags";

const isAnimation = (name: string) => ANIMATION_NAMES.has(name);

// What each of the orb's fields goes through, in order; fields do not depend on one another.
function byOrbField(effects: TagEffect[]) {
  return {
    shape: effects.filter((effect) => effect.kind === "shape" || effect.kind === "generatedShape"),
    colour: effects.filter((effect) => effect.kind === "emotion"),
    animation: effects.filter((effect) => effect.kind === "animation"),
  };
}

function feed(pieces: string[]) {
  const reply = new ReplyText(isAnimation);
  const shown: string[] = [];
  const spoken: string[] = [];
  const effects: TagEffect[] = [];
  for (const piece of pieces) {
    const step = reply.take(piece);
    shown.push(step.shown);
    effects.push(...step.effects);
    if (step.speak !== null) spoken.push(step.speak);
  }
  const end = reply.finish();
  if (end.speak !== null) spoken.push(end.speak);
  return { shown, final: end.shown, spoken, effects: byOrbField(effects) };
}

const fixture =
  "[emotion:curious]Hello from the stand-in. [shape:star] This answer is canned, see [1] for a " +
  "rocket[shape:rocket] and [anim:Tornado Sphere]more. [shape:Boxes] Done [emotion:joyful]!";
const fixtureShown = "Hello from the stand-in. This answer is canned, see [1] for a rocketrocket and more. Done!";
const fixtureEffects = {
  shape: [
    { kind: "shape", builtIn: "star" },
    { kind: "generatedShape", name: "rocket" },
    { kind: "shape", builtIn: "cube" },
  ],
  colour: [
    { kind: "emotion", name: "curious" },
    { kind: "emotion", name: "joyful" },
  ],
  animation: [{ kind: "animation", name: "tornado_sphere" }],
};

describe("reply text across pieces", () => {
  it("reads the fixture whole", () => {
    const { final, effects } = feed([fixture]);
    expect(final).toBe(fixtureShown);
    expect(effects).toEqual(fixtureEffects);
  });

  it.each(Array.from({ length: fixture.length - 1 }, (_, index) => index + 1))(
    "reads the same when split at %i",
    (at) => {
      const { final, effects, shown } = feed([fixture.slice(0, at), fixture.slice(at)]);
      expect(final).toBe(fixtureShown);
      expect(effects).toEqual(fixtureEffects);
      expect(shown.join("")).not.toMatch(/\[(shape|emotion|anim)/i);
    },
  );

  it("reads the same one character at a time", () => {
    const { final, effects } = feed([...fixture]);
    expect(final).toBe(fixtureShown);
    expect(effects).toEqual(fixtureEffects);
  });

  it("holds half a tag back and removes the whole tag after a space", () => {
    expect(feed(["Hello [sha", "pe:rocket] there"]).shown).toEqual(["Hello ", "Hello there"]);
  });

  it("keeps a shape name right after a letter", () => {
    expect(feed(["a rocket[shape:rocket]"]).final).toBe("a rocketrocket");
  });

  it("tidies spacing piece by piece", () => {
    expect(feed(["Hi ,there", "  !"]).final).toBe("Hi,there!");
  });
});

describe("brackets that never become tags", () => {
  it.each([
    ["a bracket that is no tag's start", ["see [1", "] here"], ["see [1", "see [1] here"]],
    ["a bracket of prose", ["note [as", " said] here"], ["note [as", "note [as said] here"]],
    ["a lone bracket, once it cannot be a tag", ["x [", "y"], ["x ", "x [y"]],
  ])("%s goes out as text at once", (_case, pieces, shown) => {
    expect(feed(pieces).shown).toEqual(shown);
  });

  it.each([
    ["a plain bracket", ["and [sha"], "and [sha"],
    ["a lone bracket", ["the end ["], "the end ["],
    ["an open tag", ["the end [shape:roc"], "the end "],
    ["an open emotion", ["x[emotion:"], "x"],
    ["a long open tag", [`x [emotion:${"a".repeat(56)}`, " on"], "x "],
  ])("%s still held when the reply ends is released through the tag filter", (_case, pieces, final) => {
    const { final: shown, effects } = feed(pieces);
    expect(shown).toBe(final);
    expect(effects).toEqual({ shape: [], colour: [], animation: [] });
  });
});

describe("a tag that takes long to close", () => {
  it("waits for its end however long it grows, and is then removed like any tag", () => {
    const long = "a".repeat(70);
    const { shown, effects } = feed([`x [emotion:${long}`, " still", "] on"]);
    expect(shown).toEqual(["x ", "x ", "x on"]);
    expect(effects.colour).toEqual([{ kind: "emotion", name: `${long} still` }]);
  });
});

describe("speech from the reply", () => {
  it("cuts at most once per piece and speaks the rest at the end, never a tag", () => {
    const { spoken } = feed(["Sure, I can", " help [emotion:warm]with", " that. It is", " easy. Bye.", " Now", " then"]);
    expect(spoken).toEqual(["Sure, I can help ", "with that. ", "It is easy. ", "Bye. ", "Now then"]);
  });

  it("leaves several sentences of one piece waiting", () => {
    expect(feed(["One. Two. Three. "]).spoken).toEqual(["One. ", "Two. Three. "]);
  });

  it("speaks nothing for a reply of tags", () => {
    expect(feed(["[shape:cube]", " [emotion:calm] "]).spoken).toEqual([]);
  });

  it("speaks a bracket released at the end", () => {
    expect(feed(["Say hi [", "sha"]).spoken).toEqual(["Say hi [sha"]);
  });
});
