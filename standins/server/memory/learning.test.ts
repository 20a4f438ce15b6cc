// The stand-in's memory rules: names as entities, "forget" as deletions, and the reflection sentence.
// @vitest-environment node
import { describe, expect, it } from "vitest";
import { extract, reflect } from "./learning";

describe("extract", () => {
  it.each<[string, string[]]>([
    ["I met Anna Berg in Paris last week.", ["Anna Berg", "Paris"]],
    ["Yesterday was long. Then Tom called.", ["Tom"]],
    ["I'm fine, I think.", []],
    ["tell Tom and tom about Tom", ["Tom"]],
  ])("finds the names in %j", (text, names) => {
    expect(extract(text).entities.map((e) => e.name)).toEqual(names);
  });

  it("links names mentioned together and gives stable ids", () => {
    const { entities, relationships } = extract("I saw Maria and Leo at Oslo Airport.");
    expect(entities.map((e) => e.id)).toEqual(["ent-maria", "ent-leo", "ent-oslo-airport"]);
    expect(relationships).toEqual([
      { fromId: "ent-maria", toId: "ent-leo", type: "mentioned_with", weight: 1 },
      { fromId: "ent-leo", toId: "ent-oslo-airport", type: "mentioned_with", weight: 1 },
    ]);
  });

  it("turns a request to forget into a deletion instead of an entity", () => {
    const result = extract("Please forget about Anna Berg and remember Paris.");
    expect(result.deletions).toEqual(["ent-anna-berg"]);
    expect(result.entities.map((e) => e.name)).toEqual(["Paris"]);
  });
});

describe("reflect", () => {
  it("names the most frequent long word, the first in order on ties", () => {
    expect(reflect(["I love coffee and music", "music and coffee again", "coffee"])).toBe(
      '(From the local stand-in) In 3 recent turns the user said "coffee" most often.',
    );
    expect(reflect(["gamma delta", "delta gamma"])).toContain('"delta"');
  });

  it("says nothing without turns and counts short talk", () => {
    expect(reflect([])).toBe("");
    expect(reflect(["hi"])).toBe("(From the local stand-in) The user has had 1 recent turn.");
  });
});
