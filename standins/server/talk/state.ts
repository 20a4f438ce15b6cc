// Kept between requests for this area: who asked for talk replies.

// One streamed talk reply: who asked and which model the page named, for the staff's usage figures.
export interface TalkReplyRecord {
  userId: string | null;
  provider: string | null;
  model: string | null;
  repliedAt: string;
}

export interface TalkState {
  talkReplies: TalkReplyRecord[];
}

export function emptyTalkState(): TalkState {
  return {
    talkReplies: [],
  };
}
