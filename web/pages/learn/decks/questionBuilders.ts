// Short writers of the fixed questions of the starter and catalog decks.
import type { LearnQuestion } from "../learnTypes";

export function text(id: string, prompt: string, answer: string, topic: string, accept?: string[]): LearnQuestion {
  return { id, kind: "short", prompt, answer, ...(accept ? { accept } : {}), topic };
}

export function choice(id: string, prompt: string, options: string[], answer: number, topic: string): LearnQuestion {
  return { id, kind: "mcq", prompt, options, answer, topic };
}

export function number(id: string, prompt: string, answer: number, tolerance: number, topic: string): LearnQuestion {
  return { id, kind: "numeric", prompt, answer, tolerance, topic };
}
