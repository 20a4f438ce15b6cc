// Where to cut the reply's unspoken text so that speech can start: early and mid-sentence for the first
// piece, whole sentences (or long clauses) after that.

const kMinSentencePiece = 8;
const kMinFirstCut = 8;
const kFirstPieceWords = 4;
const kFirstPieceLength = 18;
const kLaterClauseLength = 60;
const kMinLaterClauseCut = 30;

const sentenceEnd = /[.!?](\s|$)/;
const clauseEnd = /[,;:](?=\s)/;

/** The index to cut the buffer at (the part before it is spoken), or null to wait for more text. */
export function findSpeechCut(buffer: string, isFirstPiece: boolean): number | null {
  const sentence = sentenceEnd.exec(buffer);
  if (sentence && buffer.length >= kMinSentencePiece) return sentence.index + sentence[0].length;
  const clause = clauseEnd.exec(buffer);
  if (isFirstPiece) {
    if (clause && clause.index >= kMinFirstCut) return clause.index + 1;
    const words = buffer.trim().split(/\s+/).filter((word) => word !== "").length;
    const lastSpace = buffer.lastIndexOf(" ");
    const isLongEnough = words >= kFirstPieceWords || buffer.length >= kFirstPieceLength;
    return isLongEnough && lastSpace >= kMinFirstCut ? lastSpace + 1 : null;
  }
  if (buffer.length >= kLaterClauseLength && clause && clause.index >= kMinLaterClauseCut) return clause.index + 1;
  return null;
}
