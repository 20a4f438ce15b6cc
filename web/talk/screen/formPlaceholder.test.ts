// The text form's placeholder before a session, in a typed one and in a voice session with and without a live microphone.
import { describe, expect, it } from "vitest";
import { formPlaceholder } from "./formPlaceholder";

describe("the form's placeholder", () => {
  it.each([
    [{ sessionActive: false, textMode: false, micLive: false }, "askAnythingPrompt"],
    [{ sessionActive: false, textMode: false, micLive: true }, "askAnythingPrompt"],
    [{ sessionActive: true, textMode: true, micLive: false }, "askAnythingPrompt"],
    [{ sessionActive: true, textMode: false, micLive: true }, "typeHerePrompt"],
    [{ sessionActive: true, textMode: false, micLive: false }, "typeSomethingPrompt"],
  ])("%o reads %s", (session, key) => {
    expect(formPlaceholder(session)).toBe(key);
  });
});
