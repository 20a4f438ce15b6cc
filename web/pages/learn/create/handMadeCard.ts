// The "Create a deck" form's entry and the question it makes, when it makes one.
import type { LearnQuestion, QuestionKind } from "../learnTypes";
import { newId } from "../newId";
import { parseNumber } from "../readNumber";

export interface CardEntry {
  kind: QuestionKind;
  prompt: string;
  answer: string;
  optionsText: string;
  topic: string;
}

export const emptyEntry: CardEntry = { kind: "short", prompt: "", answer: "", optionsText: "", topic: "" };

// A line that is only "*" marks nothing and names nothing: it goes before the two-option rule counts.
function choiceOf(optionsText: string): { options: string[]; answer: number } | null {
  const lines = optionsText
    .split("\n")
    .map((line) => line.trim())
    .filter((line) => line !== "");
  const marked = lines.map((line) => ({ isMarked: line.startsWith("*"), text: line.replace(/^\*\s*/, "") }));
  const kept = marked.filter((line) => line.text !== "");
  if (kept.length < 2) return null;
  const answer = kept.findIndex((line) => line.isMarked);
  return { options: kept.map((line) => line.text), answer: answer < 0 ? 0 : answer };
}

/** The question the entry makes, or null while it is not valid. */
export function cardFromEntry(entry: CardEntry, makeId: () => string = () => newId("q")): LearnQuestion | null {
  const prompt = entry.prompt.trim();
  if (prompt === "") return null;
  const topic = entry.topic.trim();
  const common = { prompt, ...(topic !== "" ? { topic } : {}) };
  switch (entry.kind) {
    case "mcq": {
      const made = choiceOf(entry.optionsText);
      return made === null ? null : { id: makeId(), kind: "mcq", ...common, options: made.options, answer: made.answer };
    }
    case "numeric": {
      const value = parseNumber(entry.answer);
      return Number.isFinite(value) ? { id: makeId(), kind: "numeric", ...common, answer: value, tolerance: 0 } : null;
    }
    case "short": {
      const answer = entry.answer.trim();
      return answer === "" ? null : { id: makeId(), kind: "short", ...common, answer };
    }
  }
}
