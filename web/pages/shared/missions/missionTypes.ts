// The mission records as the server sends them; only the keys the pages read.

export interface Mission {
  id: string | number;
  title?: string;
  description?: string;
  status?: string;
  difficultyLevel?: string;
  currentParticipants?: number;
  maxParticipants?: number;
  estimatedDuration?: number;
  location?: string;
  missionType?: string;
  startDate?: string;
  endDate?: string;
  goalName?: string;
}

export interface MissionEnrollment {
  id: string | number;
  missionId: string | number;
  status?: string;
  joinedAt?: string;
  completedAt?: string;
  mission?: { title?: string; description?: string; goalName?: string; endDate?: string };
}

export interface MissionMatch {
  mission: Mission;
  matchScore?: number;
  reasons?: string[];
}

export interface CommunityMission {
  id: string | number;
  title?: string;
  description?: string;
  country?: string;
  category?: string;
  my_status?: string;
  signup_count?: number;
  completion_count?: number;
  joined_at?: string;
}
