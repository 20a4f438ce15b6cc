// The server's document writer: Markdown on a topic, laid out for the document type asked for. The
// stand-in writes from fixed outlines, so a topic and type always give the same text.

const outlines: Readonly<Record<string, readonly string[]>> = {
  memo: ["Purpose", "Background", "Recommendation", "Next steps"],
  research_paper: ["Abstract", "Introduction", "Findings", "Discussion", "References"],
  bullet_summary: ["Key points", "Open questions"],
  meeting_notes: ["Attendees", "Discussion", "Decisions", "Action items"],
  weekly_review: ["Wins", "Challenges", "Lessons", "Focus for next week"],
  decision_log: ["Context", "Options considered", "Decision", "Consequences"],
  action_plan: ["Goal", "Steps", "Timeline", "Resources"],
  daily_brief: ["Today", "Priorities", "Reminders"],
  health_summary: ["Overview", "Activity", "Sleep", "Suggestions"],
  spending_report: ["Summary", "By category", "Trends", "Savings ideas"],
};
const defaultOutline = ["Overview", "Details", "Next steps"];

function typeName(type: string): string {
  return type.replace(/_/g, " ");
}

export function writeDocument(topic: string, type: string): string {
  const sections = outlines[type] ?? defaultOutline;
  const body = sections.map(
    (section, index) =>
      `## ${section}\n\n` +
      (index === 0
        ? `This ${typeName(type)} covers **${topic}**. It was written by the local Quvo stand-in server from a fixed outline.`
        : `- ${section} for ${topic}: first point\n- ${section} for ${topic}: second point`),
  );
  return [`# ${topic}`, ...body].join("\n\n") + "\n";
}
