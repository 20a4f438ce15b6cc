// Kept between requests for this area: skills users suggested.

export interface SkillSuggestion {
  userId: string;
  name: string;
  receivedAt: string;
}

export interface SkillsState {
  skillSuggestions: SkillSuggestion[];
}

export function emptySkillsState(): SkillsState {
  return {
    skillSuggestions: [],
  };
}
