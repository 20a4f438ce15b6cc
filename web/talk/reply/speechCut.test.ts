// Where the reply's unspoken text is cut so that speech can start.
import { describe, expect, it } from "vitest";
import { findSpeechCut } from "./speechCut";

const spokenPart = (buffer: string, isFirstPiece: boolean) => {
  const cut = findSpeechCut(buffer, isFirstPiece);
  return cut === null ? null : buffer.slice(0, cut);
};

// A later buffer of `length` characters whose first ", " stands at `commaAt`.
const laterBuffer = (length: number, commaAt: number) =>
  `${"a".repeat(commaAt)}, ${"b".repeat(length - commaAt - 2)}`;

describe("findSpeechCut", () => {
  it.each([
    ["Sure, I can", true, null],
    ["Sure, I can help", true, "Sure, I can "],
    ["Absolutely, here is", true, "Absolutely,"],
    ["Well I think that the answer", true, "Well I think that the "],
    ["Sure, I can help with that.", true, "Sure, I can help with that."],
    ["Sure, I can help with that. And more", true, "Sure, I can help with that. "],
    ["Hi. ", true, null],
    ["Hi. How are", true, "Hi. "],
    ["Really?!", true, "Really?!"],
    ["Wow! Great", true, "Wow! "],
    ["Pi is 3.14 and", true, "Pi is 3.14 "],
    ["Okay: fine", true, null],
    ["Short words a b c", true, "Short words a b "],
    ["Four tiny words go", true, "Four tiny words "],
    ["a b c d", true, null],
    ["Mmmmmmmmmmmmmmmmmmmm", true, null],
    ["Thanks,\tso", true, null],
    ["Certainly,\tso", true, "Certainly,"],
    ["Sure, I can help", false, null],
    ["Well I think that the answer", false, null],
    ["That is all. More", false, "That is all. "],
    ["Hi. How are", false, "Hi. "],
    [laterBuffer(59, 40), false, null],
    [laterBuffer(60, 40), false, `${"a".repeat(40)},`],
    [laterBuffer(80, 29), false, null],
    [laterBuffer(80, 30), false, `${"a".repeat(30)},`],
  ])("%j (first piece: %s) speaks %j", (buffer, isFirstPiece, spoken) => {
    expect(spokenPart(buffer, isFirstPiece)).toBe(spoken);
  });
});
