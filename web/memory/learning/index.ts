// Learning from the talk: entities and relationships extracted from an exchange, the reflection
// that writes the persona addendum, and the pattern context of the prompts.
export { extractMemory } from "./memoryLearner";
export { buildPatternContext } from "./patternContext";
export { reflectIfDue } from "./reflection";
