// The five steps of the mood scale: the text key and face of each.
export const kMoodFaces: Readonly<Record<number, { key: string; emoji: string }>> = {
  1: { key: "moods.awful", emoji: "😣" },
  2: { key: "moods.low", emoji: "🙁" },
  3: { key: "moods.okay", emoji: "😐" },
  4: { key: "moods.good", emoji: "🙂" },
  5: { key: "moods.great", emoji: "😄" },
};

export function moodFace(mood: number): { key: string; emoji: string } {
  return kMoodFaces[mood] ?? { key: "moods.okay", emoji: "😐" };
}
