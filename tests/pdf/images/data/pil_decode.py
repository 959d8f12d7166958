# Decodes a PNG file with Pillow and prints, as JSON, its mode and size, its pixels as 8-bit
# RGBA (Pillow's own conversion, transparency applied) in hexadecimal, and for 16-bit grey
# files the 16-bit sample values: the independent decoding the PNG loader is compared with.
#   python3 pil_decode.py FILE
import json
import sys

from PIL import Image

image = Image.open(sys.argv[1])
image.load()
result = {
    "mode": image.mode,
    "width": image.width,
    "height": image.height,
    "rgba": image.convert("RGBA").tobytes().hex(),
}
if image.mode in ("I", "I;16"):
    result["gray16"] = list(image.getdata())
json.dump(result, sys.stdout)
