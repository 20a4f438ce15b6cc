// Kept between requests for this area: mission enrollments and community sign-ups.

export interface MissionEnrollmentRecord {
  id: string;
  userId: string;
  missionId: string;
  status: "active" | "in_progress" | "completed" | "paused";
  joinedAt: string;
  completedAt: string | null;
}

export interface CommunitySignupRecord {
  userId: string;
  missionId: string;
  status: "joined" | "active" | "completed";
  joinedAt: string;
}

export interface MissionsState {
  missionEnrollments: MissionEnrollmentRecord[];
  communitySignups: CommunitySignupRecord[];
}

export function emptyMissionsState(): MissionsState {
  return {
    missionEnrollments: [],
    communitySignups: [],
  };
}
