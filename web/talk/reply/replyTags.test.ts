// A reply's inline tags: found in each piece, removed from the text, and their names made singular.
import { describe, expect, it } from "vitest";
import { ANIMATION_NAMES } from "../../orb";
import { extractReplyTags, stripReplyTags } from "./replyTags";
import { singularize } from "../shapes/singularize";

const isAnimation = (name: string) => ANIMATION_NAMES.has(name);

describe("stripReplyTags", () => {
  it.each([
    ["", ""],
    ["Hi ,there  !", "Hi,there!"],
    ["Look [shape:cube] here", "Look here"],
    ["[EMOTION:Joyful]Yes[Anim:pulse].", "Yes."],
    ["Made of [shape:torus-knot] glass", "Made of glass"],
    ["a [shape:x] b [emotion:warm] c [anim:off]", "a b c "],
    ["Trailing [shape:roc", "Trailing "],
    ["Trailing [anim:", "Trailing "],
    // Closed tags go first, so an opening cannot swallow the text after one.
    ["[shape:a] keep this [emotion:x", " keep this "],
    ["See [1] and [note]", "See [1] and [note]"],
    ["tabs\t\tand   spaces", "tabs and spaces"],
    ["Wait ; what : really ?", "Wait; what: really?"],
    ["Hi \t,x", "Hi,x"],
  ])("%j reads %j", (text, stripped) => {
    expect(stripReplyTags(text)).toBe(stripped);
  });

  it.each([null, undefined])("returns %s unchanged", (text) => {
    expect(stripReplyTags(text)).toBe(text);
  });
});

describe("singularize", () => {
  it.each([
    ["berries", "berry"],
    ["pies", "pie"],
    ["wolves", "wolf"],
    ["buses", "bus"],
    ["dishes", "dish"],
    ["churches", "church"],
    ["boxes", "box"],
    ["axes", "ax"],
    ["quizzes", "quizz"],
    ["torus", "torus"],
    ["glass", "glass"],
    ["stars", "star"],
    ["gas", "gas"],
    ["cube", "cube"],
  ])("%s → %s", (word, singular) => {
    expect(singularize(word)).toBe(singular);
  });
});

describe("extractReplyTags", () => {
  it.each([
    ["[shape:Boxes]", { kind: "shape", builtIn: "cube" }],
    ["[shape:ball]", { kind: "shape", builtIn: "sphere" }],
    ["[SHAPE:Double Helix]", { kind: "shape", builtIn: "dna" }],
    ["[shape:  figure8 ]", { kind: "shape", builtIn: "lemniscate" }],
    ["[shape:Knots]", { kind: "shape", builtIn: "torus_knot" }],
    ["[shape:trefoil]", { kind: "shape", builtIn: "trefoil" }],
    ["[shape:wolves]", { kind: "generatedShape", name: "wolf" }],
    ["[shape:Rocket  Ships]", { kind: "generatedShape", name: "rocket_ship" }],
    ["[emotion: Joyful ]", { kind: "emotion", name: "joyful" }],
    ["[emotion:grumpy]", { kind: "emotion", name: "grumpy" }],
    ["[anim:Tornado Sphere]", { kind: "animation", name: "tornado_sphere" }],
    ["[anim:OFF]", { kind: "animation", name: null }],
    ["[anim:stop]", { kind: "animation", name: null }],
  ])("%s gives %j", (tag, effect) => {
    const { text, effects } = extractReplyTags(`Hi ${tag} there`, isAnimation);
    expect(effects).toEqual([effect]);
    expect(text).toBe("Hi  there");
  });

  it.each([
    ["[shape:torus-knot]", "a hyphen is not part of a shape name"],
    ["[anim:moonwalk]", "an unknown animation"],
    ["[shape:   ]", "a name of spaces"],
  ])("%s changes nothing: %s", (tag) => {
    expect(extractReplyTags(`Hi ${tag}`, isAnimation).effects).toEqual([]);
  });

  it.each([
    ["a rocket[shape:rocket]", "", "a rocketrocket"],
    ["go 2[shape:star]", "", "go 2star"],
    ["one,[shape:Cube]", "", "one,Cube"],
    ["snake_[shape:ring]", "", "snake_ring"],
    ["a rocket [shape:rocket]", "", "a rocket "],
    ["(x)[shape:star]", "", "(x)"],
    ["[shape:rocket] then", "t", "rocket then"],
    ["[shape:rocket] then", " ", " then"],
    ["[shape:rocket] then", "", " then"],
  ])("%j after %j keeps or drops the name: %j", (text, before, result) => {
    expect(extractReplyTags(text, isAnimation, before).text).toBe(result);
  });

  it("takes every tag in a piece, shapes first, and keeps their order within a kind", () => {
    const { effects } = extractReplyTags(
      "[anim:pulse][emotion:warm] [shape:cube] and [shape:ring][emotion:calm]",
      isAnimation,
    );
    expect(effects).toEqual([
      { kind: "shape", builtIn: "cube" },
      { kind: "shape", builtIn: "ring" },
      { kind: "emotion", name: "warm" },
      { kind: "emotion", name: "calm" },
      { kind: "animation", name: "pulse" },
    ]);
  });
});
