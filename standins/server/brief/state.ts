// Kept between requests for this area: each user's daily briefs.

// The server's daily brief of one user for one UTC date, as GET /brief/today answers it.
export interface StoredBrief {
  userId: string;
  date: string;
  brief: Record<string, unknown>;
}

export interface BriefState {
  briefs: StoredBrief[];
}

export function emptyBriefState(): BriefState {
  return {
    briefs: [],
  };
}
