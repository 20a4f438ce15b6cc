// A bare page holding only the orb at its defaults, for the real-window check that reads its pixels back.
// Its mark tells the check this canvas from the talk screen's, which every page keeps mounted.
import { ParticleOrb } from "./ParticleOrb";

export function OrbTestPage() {
  return (
    <div data-orb-check="" style={{ position: "fixed", inset: 0, background: "#000" }}>
      <ParticleOrb />
    </div>
  );
}

export default OrbTestPage;
