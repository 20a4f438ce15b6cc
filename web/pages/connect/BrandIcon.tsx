// A provider's brand mark on a white tile; Microsoft's four squares are drawn here, and a brand
// without a published mark shows its initial.
import { siGmail, siGithub, siLinear, siNotion, siSpotify, siStrava, siTodoist } from "simple-icons";

interface BrandMark {
  path: string;
  hex: string;
}

const marks: Readonly<Record<string, BrandMark>> = {
  google: siGmail,
  notion: siNotion,
  linear: siLinear,
  github: siGithub,
  todoist: siTodoist,
  spotify: siSpotify,
  strava: siStrava,
};

const microsoftSquares = [
  { x: 1, y: 1, fill: "#F25022" },
  { x: 12.5, y: 1, fill: "#7FBA00" },
  { x: 1, y: 12.5, fill: "#00A4EF" },
  { x: 12.5, y: 12.5, fill: "#FFB900" },
];

function Mark({ id, name }: { id: string; name: string }) {
  const mark = marks[id];
  if (mark) {
    return (
      <svg viewBox="0 0 24 24" className="size-6" aria-hidden="true">
        <path d={mark.path} fill={`#${mark.hex}`} />
      </svg>
    );
  }
  if (id === "microsoft") {
    return (
      <svg viewBox="0 0 24 24" className="size-6" aria-hidden="true">
        {microsoftSquares.map((square) => (
          <rect key={square.fill} x={square.x} y={square.y} width="10.5" height="10.5" fill={square.fill} />
        ))}
      </svg>
    );
  }
  return (
    <span aria-hidden="true" className="text-lg font-semibold text-[#4A154B]">
      {name.slice(0, 1)}
    </span>
  );
}

export function BrandIcon({ id, name, dimmed }: { id: string; name: string; dimmed: boolean }) {
  return (
    <div className={`flex size-11 shrink-0 items-center justify-center rounded-xl bg-white ${dimmed ? "opacity-40" : ""}`}>
      <Mark id={id} name={name} />
    </div>
  );
}
