// Telling the team about a reply: the feedback dialog, its dictation and the report it sends.
export { FeedbackDialog } from "./FeedbackDialog";
export { useFeedbackDialog } from "./useFeedbackDialog";
