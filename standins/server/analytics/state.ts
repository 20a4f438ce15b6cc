// Kept between requests for this area: usage events and feedback reports.

export interface UsageEvent {
  userId: string | null;
  sessionId: string | null;
  name: string;
  properties: Record<string, unknown>;
  receivedAt: string;
}

export interface FeedbackReport {
  id: string;
  userId: string | null;
  type: string;
  message: string;
  voiceState: string | null;
  receivedAt: string;
}

export interface AnalyticsState {
  events: UsageEvent[];
  feedback: FeedbackReport[];
}

export function emptyAnalyticsState(): AnalyticsState {
  return {
    events: [],
    feedback: [],
  };
}
