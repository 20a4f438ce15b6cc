// Checking a question that came from outside (a deck code, the community, the generator) and rebuilding
// it with a new id; anything that would not grade soundly is rejected.
import { isQuestionKind, type LearnQuestion } from "../learnTypes";
import { newId } from "../newId";
import { numberOf } from "../readNumber";
import { isRecord, type JsonRecord } from "../../../decode";

const isNonBlank = (value: unknown): value is string => typeof value === "string" && value.trim() !== "";

// A dropped option at or before the answer would shift the index onto another option, so the question
// is rejected rather than silently marking a different answer right.
function choiceParts(value: JsonRecord): Pick<LearnQuestion, "options" | "answer"> | null {
  if (!Array.isArray(value.options)) return null;
  const all: unknown[] = value.options;
  const options = all.filter((option): option is string => typeof option === "string");
  const { answer } = value;
  if (typeof answer !== "number" || !Number.isInteger(answer) || answer < 0 || answer >= options.length) return null;
  if (options.length < 2 || all.slice(0, answer + 1).some((option) => typeof option !== "string")) return null;
  return { options, answer };
}

function numberParts(value: JsonRecord): Pick<LearnQuestion, "answer" | "tolerance"> | null {
  const answer = numberOf(value.answer);
  if (!Number.isFinite(answer)) return null;
  const { tolerance } = value;
  return { answer, tolerance: typeof tolerance === "number" && Number.isFinite(tolerance) && tolerance >= 0 ? tolerance : 0 };
}

function textParts(value: JsonRecord): Pick<LearnQuestion, "answer" | "accept"> | null {
  if (!isNonBlank(value.answer)) return null;
  const accept = Array.isArray(value.accept) ? (value.accept as unknown[]).filter(isNonBlank) : [];
  return { answer: value.answer.trim(), ...(accept.length > 0 ? { accept } : {}) };
}

export function sanitizeQuestion(value: unknown, makeId: () => string = () => newId("q")): LearnQuestion | null {
  if (!isRecord(value) || !isQuestionKind(value.kind) || !isNonBlank(value.prompt)) return null;
  const parts = value.kind === "mcq" ? choiceParts(value) : value.kind === "numeric" ? numberParts(value) : textParts(value);
  if (parts === null) return null;
  const topic = isNonBlank(value.topic) ? { topic: value.topic.trim() } : {};
  return { id: makeId(), kind: value.kind, prompt: value.prompt.trim(), ...parts, ...topic } as LearnQuestion;
}

/** The questions that pass, each rebuilt; the rest are dropped. */
export function sanitizeQuestions(values: unknown): LearnQuestion[] {
  if (!Array.isArray(values)) return [];
  return (values as unknown[]).map((value) => sanitizeQuestion(value)).filter((question) => question !== null);
}
