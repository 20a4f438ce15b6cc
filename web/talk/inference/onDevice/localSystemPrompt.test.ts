// The on-device model's system prompt: the three fixed parts, then only the context that says something,
// each part one blank line from the next.
import { describe, expect, it } from "vitest";
import { buildLocalSystemPrompt } from "./localSystemPrompt";

const kFixedParts = 3;

function partsOf(prompt: string): string[] {
  return prompt.split("\n\n");
}

describe("buildLocalSystemPrompt", () => {
  it("opens with the persona, the offline note and the five-line body note", () => {
    const [persona, offline, body, ...rest] = partsOf(buildLocalSystemPrompt());
    expect(persona).toMatch(/^You are Quvo, a warm, direct, brilliant AI companion\. .* Never use em dashes; use commas or periods instead\.$/);
    expect(offline).toMatch(/^You are running entirely on this device, offline\. .* from what you already know\.$/);
    const lines = body!.split("\n");
    expect(lines).toHaveLength(5);
    expect(lines[0]).toMatch(/^You have a visual body: /);
    expect(lines[1]).toContain("(rocket, bird, mountain, tree, heart, crown, brain, atom, …) emit [shape:noun]");
    expect(lines.slice(2, 4).map((line) => line.slice(0, 15))).toEqual(["- [anim:X] star", "- [emotion:X] s"]);
    expect(lines[4]).toBe("Never announce or describe what the body is doing.");
    expect(rest).toEqual([]);
  });

  it("adds the context in order, trimmed", () => {
    const prompt = buildLocalSystemPrompt({
      profile: { name: "Ana", city: "Lisbon" },
      patternContext: "  Usually talks in the evening.\n",
      memoryContext: "\nuser: hi\nassistant: hello  ",
      semanticContext: " user: my dog is called Rex ",
      language: "pt-BR",
    });
    expect(partsOf(prompt).slice(kFixedParts)).toEqual([
      "What you know about the person: name: Ana; city: Lisbon.",
      "Usually talks in the evening.",
      "user: hi\nassistant: hello",
      "Relevant earlier moments:\nuser: my dog is called Rex",
      "Reply in the user's language (pt-BR).",
    ]);
  });

  it.each([
    ["a numeric fact beside a text fact", { age: 41, name: "Ana" }, ["What you know about the person: name: Ana."]],
    ["only blank texts", { name: "  ", city: "" }, []],
    ["no facts", {}, []],
  ])("takes only the text facts from %s", (_case, profile, expected) => {
    expect(partsOf(buildLocalSystemPrompt({ profile })).slice(kFixedParts)).toEqual(expected);
  });

  it.each([
    ["en-GB", null],
    ["EN-us", null],
    ["en", null],
    ["", null],
    ["de-DE", "Reply in the user's language (de-DE)."],
    ["ja", "Reply in the user's language (ja)."],
  ])("with the language %j adds %j", (language, sentence) => {
    expect(partsOf(buildLocalSystemPrompt({ language })).slice(kFixedParts)).toEqual(sentence ? [sentence] : []);
  });

  it("leaves out context that is only blank", () => {
    const prompt = buildLocalSystemPrompt({ patternContext: " \n", memoryContext: "", semanticContext: "\t" });
    expect(partsOf(prompt)).toHaveLength(kFixedParts);
  });
});
