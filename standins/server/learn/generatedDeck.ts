// Practice questions the stand-in writes for a topic: honest templates about studying the topic, with
// no claim to know the topic itself, so the page gets real, gradable cards of every kind.

const kLevelWords: Record<string, string> = {
  beginner: "first",
  intermediate: "next",
  advanced: "deeper",
};

export function generatedQuestions(topic: string, count: number, level: string): Record<string, unknown>[] {
  const step = kLevelWords[level] ?? "first";
  return Array.from({ length: count }, (_, index) => {
    const n = index + 1;
    switch (index % 3) {
      case 0:
        return {
          kind: "short",
          prompt: `Stand-in card ${n}: type the topic of this ${level} deck.`,
          answer: topic,
          topic,
        };
      case 1:
        return {
          kind: "mcq",
          prompt: `Stand-in card ${n}: which step of studying ${topic} is this deck about?`,
          options: ["last", step, "none"],
          answer: 1,
          topic,
        };
      default:
        return {
          kind: "numeric",
          prompt: `Stand-in card ${n}: how many cards does this deck hold?`,
          answer: count,
          tolerance: 0,
          topic: "deck",
        };
    }
  });
}
