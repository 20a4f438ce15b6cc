// Kept between requests for this area: community decks and the installs of the seeded ones.

export interface CommunityDeckRecord {
  id: string;
  publisherId: string;
  title: string;
  tag: string | null;
  description: string | null;
  questions: unknown[];
  installCount: number;
  createdAt: string;
}

export interface LearnState {
  communityDecks: CommunityDeckRecord[];
  /** Installs of the stand-in's own seeded decks, by deck id. */
  seededDeckInstalls: Record<string, number>;
}

export function emptyLearnState(): LearnState {
  return {
    communityDecks: [],
    seededDeckInstalls: {},
  };
}
