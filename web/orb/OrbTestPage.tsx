// A bare page holding only the orb at its defaults, for the real-window check that reads its pixels back.
import { ParticleOrb } from "./ParticleOrb";

export function OrbTestPage() {
  return (
    <div style={{ position: "fixed", inset: 0, background: "#000" }}>
      <ParticleOrb />
    </div>
  );
}

export default OrbTestPage;
