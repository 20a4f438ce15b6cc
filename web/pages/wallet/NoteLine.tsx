// The outcome line under a wallet form's controls: an error read out at once, or a quieter status.

export interface Note {
  kind: "error" | "info";
  text: string;
}

export function NoteLine({ note, infoClass = "text-emerald-300" }: { note: Note | null; infoClass?: string }) {
  if (note === null) return null;
  const isError = note.kind === "error";
  return (
    <p role={isError ? "alert" : "status"} className={`text-sm ${isError ? "text-red-300" : infoClass}`}>
      {note.text}
    </p>
  );
}
