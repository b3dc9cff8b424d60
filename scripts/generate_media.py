#!/usr/bin/env python3
"""Generates the App's sounds and tutorial clips with ffmpeg (synthesised, no outside media).

The ten anti-theft alarm sounds are MP3 under assets/audio/theft_alarm/. The tutorial clips are
Ogg/Theora under assets/tutorial_videos/, at the paths the tutorials ask the tutorial-video host
for: the media back end here decodes Ogg/Theora with its base plugins only (MP4/H.264 would not
play), and it recognises the container by its content, so the clips keep their ".mp4" names.

The outputs are small and committed; run this script again (from any folder) after changing it.
It needs ffmpeg and the DejaVu fonts (scripts/debian-packages.txt).
"""
import os
import subprocess
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"

SOUND_SECONDS = 2.4
SAMPLE_RATE = 22050

# Each sound as an ffmpeg aevalsrc expression of the time t in seconds, levels within +-0.8.
SOUNDS = {
    # Two tones alternating eight times a second.
    "alarm": "0.7*sin(2*PI*t*(880+440*mod(floor(t*8),2)))",
    # Three short beeps, then a pause.
    "attention": "0.7*sin(2*PI*1000*t)*lt(mod(t,0.8),0.5)*lt(mod(t,0.2),0.12)",
    # A bright chime that fades twice a second.
    "cockpit": "0.7*exp(-6*mod(t,0.5))*(sin(2*PI*1500*t)+0.5*sin(2*PI*2250*t))/1.5",
    # Square-wave chirps.
    "digital": "0.4*(2*gte(sin(2*PI*2000*t),0)-1)*lt(mod(t,0.25),0.12)",
    # Short falling barks.
    "dog": "0.8*sin(2*PI*t*(420-500*mod(t,0.6)))*exp(-10*mod(t,0.6))*lt(mod(t,0.6),0.3)",
    # A slow wail rising and falling between 500 and 1100 Hz.
    "emergency": "0.7*sin(2*PI*(800*t-300/(2*PI*0.5)*cos(2*PI*0.5*t)))",
    # A fast yelp, four sweeps a second.
    "police": "0.7*sin(2*PI*(900*t-350/(2*PI*4)*cos(2*PI*4*t)))",
    # A tone swelling three times a second.
    "pulse": "0.7*sin(2*PI*700*t)*(0.5-0.5*cos(2*PI*3*t))",
    # A high, thin siren with an overtone.
    "toy_siren": "0.5*(sin(2*PI*(1600*t-500/(2*PI*2)*cos(2*PI*2*t)))+0.4*sin(4*PI*(1600*t-500/(2*PI*2)*cos(2*PI*2*t))))",
    # Low falling beeps.
    "warning": "0.8*sin(2*PI*t*(520-240*mod(t,0.5)))*lt(mod(t,0.5),0.35)",
}

CLIP_SECONDS = 3
CLIP_WIDTH = 480
CLIP_HEIGHT = 360

# Each clip: its path under assets/tutorial_videos/, background colour, and caption.
CLIPS = [
    ("mobile/assets/Fragment_Fixed_1.mp4", "0x2B2F77", "1"),
    ("mobile/assets/Fragment_Fixed_2.mp4", "0x2B2F77", "2"),
    ("mobile/assets/Fragment_Fixed_3.mp4", "0x2B2F77", "3"),
    ("mobile/assets/Fragment_Fixed_4.mp4", "0x2B2F77", "4"),
    ("mobile/assets/anti-spy-setup-step-3.mp4", "0x483FDD", "3"),
    ("mobile/assets/unlock-catcher-step-0.mp4", "0x151D51", "0"),
    ("mobile/assets/unlock-catcher-step-1.mp4", "0x151D51", "1"),
    ("mobile/assets/unlock-catcher-step-2.mp4", "0x151D51", "2"),
    ("mobile/assets/unlock-catcher-step-3.mp4", "0x151D51", "3"),
]

COMMON = ["ffmpeg", "-hide_banner", "-loglevel", "error", "-y", "-fflags", "+bitexact"]


def run(arguments):
    subprocess.run(COMMON + arguments, check=True)


def sound(name, expression):
    path = os.path.join(ROOT, "assets", "audio", "theft_alarm", name + ".mp3")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    source = f"aevalsrc=exprs='{expression}':s={SAMPLE_RATE}:d={SOUND_SECONDS}"
    # A 20 ms fade at both ends, so the loop joins without a click.
    fades = f"afade=t=in:d=0.02,afade=t=out:st={SOUND_SECONDS - 0.02}:d=0.02"
    run(["-f", "lavfi", "-i", source, "-af", fades, "-ac", "1", "-codec:a", "libmp3lame", "-b:a", "64k",
         "-flags:a", "+bitexact", "-map_metadata", "-1", "-id3v2_version", "0", path])


def clip(relative, colour, caption):
    path = os.path.join(ROOT, "assets", "tutorial_videos", relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    size = f"{CLIP_WIDTH}x{CLIP_HEIGHT}"
    # A phone outline with a dot circling on its screen, and the step's number beside it.
    graph = (
        f"color=c={colour}:s={size}:d={CLIP_SECONDS}:r=15[bg];"
        f"color=c=white:s=150x260:d={CLIP_SECONDS}:r=15[phone];"
        f"color=c=0x0C0F2E:s=134x220:d={CLIP_SECONDS}:r=15[screen];"
        f"color=c=0xF5AC4C:s=24x24:d={CLIP_SECONDS}:r=15[dot];"
        "[bg][phone]overlay=x=80:y=50[a];"
        "[a][screen]overlay=x=88:y=70[b];"
        "[b][dot]overlay=x='143+40*cos(2*PI*t/1.5)':y='168+60*sin(2*PI*t/1.5)'[c];"
        f"[c]drawtext=fontfile={FONT}:text='{caption}':fontsize=120:fontcolor=white:x=300:y=(h-text_h)/2,"
        "format=yuv420p"
    )
    run(["-filter_complex", graph, "-an", "-codec:v", "libtheora", "-q:v", "6", "-f", "ogg", path])


def main():
    for name, expression in SOUNDS.items():
        sound(name, expression)
    for relative, colour, caption in CLIPS:
        clip(relative, colour, caption)
    return 0


if __name__ == "__main__":
    sys.exit(main())
